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

// With no store in the data folder: import a legacy one or run the first-run setup.
// True when a store exists afterwards.
bool prepareStore();
