// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of program start-up: a bare Qt program that shows two windows
// (a panel with one button and a 500 x 500 window), nothing else.

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget view;
  view.setWindowTitle("BareView");
  view.resize(500, 500);
  view.show();
  QWidget panel;
  panel.setWindowTitle("BarePanel");
  panel.resize(375, 280);
  QPushButton exit("Exit", &panel);
  QObject::connect(&exit, &QPushButton::clicked, &app, &QApplication::quit);
  panel.show();
  return QApplication::exec();
}
