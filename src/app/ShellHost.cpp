/*
 * Keeps the pointer to the current shell without owning it, and gives the shell's routines empty
 * defaults; frame() returns null unless overridden.
 */
#include "app/ShellHost.h"

namespace {
ShellHost* currentShell = nullptr;
}

ShellHost::~ShellHost() = default;

QWidget* ShellHost::frame() { return nullptr; }
void ShellHost::stopLoginTimer() {}
void ShellHost::showCurrentUser() {}
void ShellHost::showPermissions() {}
void ShellHost::showShopTitle() {}
void ShellHost::enableTrayMenu() {}
void ShellHost::openSalesWindow() {}
void ShellHost::exitProgram() {}

ShellHost* shellHost() { return currentShell; }
void setShellHost(ShellHost* host) { currentShell = host; }
