#pragma once

// Opens the login window modal over the main window.
void openLoginWindow();
