#include "app/LoginWindow.h"

void openLoginWindow() {}
