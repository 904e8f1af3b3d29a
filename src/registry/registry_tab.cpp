#include "app/vantrel_app.h"

void VantrelApp::build_registry() {}
void VantrelApp::handle_hover(const QPoint&, const QPoint&) {}
void VantrelApp::on_double_click() {}
void VantrelApp::jump_to_registry(const QString&) {}
