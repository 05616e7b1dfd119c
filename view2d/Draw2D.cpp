#include "view2d/Draw2D.h"

#include <QPalette>

namespace view2d {

TDraw2D::TDraw2D(platform::Application& app) : platform::Form(app) {
  SetCaption("2D - Curves");
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  move(220, 59);
  resize(500, 500);
  panel_ = new QWidget(this);
  panel_->setGeometry(0, 0, 500, 500);
  image_ = new platform::ImageView(panel_, Bitmap());
  image_->move(0, 0);
  // Labels in a small sans-serif font near 8 points, on the brush colour.
  Canvas().SetTextRenderer(platform::QtTextRenderer());
}

void TDraw2D::SetImageSize(int w, int h) {
  Graph2d::SetImageSize(w, h);
  image_->FitBitmap();
  Show();
}

void TDraw2D::resizeEvent(QResizeEvent*) {
  panel_->setGeometry(0, 0, width(), height());
}

}  // namespace view2d
