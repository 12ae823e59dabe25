#pragma once
#include "store/StoreTable.h"

#include <QDialog>

class BoxOverList;
class QLineEdit;

// "用户登录": checks a user name and password against 用户表 and makes that user current.
class LoginWindow : public QDialog {
    Q_OBJECT
public:
    explicit LoginWindow(QWidget* parent = nullptr);

    // "退出" or the close box: the program is to end.
    bool quitRequested() const { return quitting; }

public slots:
    void login();
    void quitFromLogin();
    void reject() override;

private:
    void fillLoginUserList();
    void readLoginCandidate();
    void refuseLogin();
    void upgradePlainPassword(const QString& password);
    bool takeCurrentUser();

    BoxOverList* userName;
    QLineEdit* passwordBox;
    StoreTable users;
    bool quitting = false;
};

// Opens the login window modal over the main window; "退出" and the close box end the program.
void openLoginWindow();
