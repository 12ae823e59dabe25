#pragma once
#include <QDialog>

class QLineEdit;

// "初始设置": the shop name, the administrator's name and password, on a first run.
class FirstRunDialog : public QDialog {
    Q_OBJECT
public:
    explicit FirstRunDialog(QWidget* parent = nullptr);

public slots:
    void createStore();

private:
    QLineEdit* shopBox;
    QLineEdit* nameBox;
    QLineEdit* passwordBox;
    QLineEdit* confirmBox;
};

// Start-up: makes the data folder, reads the settings, imports a legacy store or runs the
// first-run setup when there is no store, and checks the store. True when the program can go
// on to the login; otherwise the user has been told why, and no file was touched.
bool prepareStore();
