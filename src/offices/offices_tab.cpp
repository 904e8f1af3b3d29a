#include "app/vantrel_app.h"

void VantrelApp::build_offices() {}
