#include "app/vantrel_app.h"

void VantrelApp::on_mouse_down(QMouseEvent*) {}
void VantrelApp::on_mouse_up(QMouseEvent*) {}
