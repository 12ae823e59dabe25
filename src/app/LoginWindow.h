#pragma once
#include "store/StoreTable.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

// A user-name box lying over a combo box of every 用户名, so that only the combo's drop
// button shows; choosing a name copies it into the box.
class UserNameBox : public QWidget {
    Q_OBJECT
public:
    UserNameBox(const QString& boxName, const QString& listName, QWidget* parent = nullptr);

    QLineEdit* box() const { return nameBox; }
    QComboBox* list() const { return nameList; }
    QString text() const;
    void clear();
    // Every 用户名 of the table, in table order.
    void fill(const StoreTable& users);

signals:
    void chosen();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void copyChosenName();

    QComboBox* nameList;
    QLineEdit* nameBox;
};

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

    UserNameBox* userName;
    QLineEdit* passwordBox;
    StoreTable users;
    bool quitting = false;
};

// Main window title := shopName + "管理系统".
void showShopNameTitle();

// Opens the login window modal over the main window; "退出" and the close box end the program.
void openLoginWindow();
