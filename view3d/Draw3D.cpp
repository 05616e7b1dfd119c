#include "view3d/Draw3D.h"

#include <QPalette>

namespace view3d {

TDraw3D::TDraw3D(platform::Application& app) : platform::Form(app) {
  SetCaption("3-D View Window ");
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  move(311, 91);
  resize(500, 500);
  panel_ = new QWidget(this);
  panel_->setGeometry(0, 0, 500, 500);
  image_ = new platform::ImageView(panel_, Bitmap());
  image_->move(0, 0);
  Canvas().SetTextRenderer(platform::QtTextRenderer());
}

void TDraw3D::SetImageSize(int w, int h) {
  Graph3d::SetImageSize(w, h);
  image_->FitBitmap();
  image_->show();
}

void TDraw3D::FixPanelSize(int w, int h) {
  panelFollowsWindow_ = false;
  panel_->setGeometry(panel_->x(), panel_->y(), w, h);
}

void TDraw3D::resizeEvent(QResizeEvent*) {
  if (panelFollowsWindow_) panel_->setGeometry(0, 0, width(), height());
}

}  // namespace view3d
