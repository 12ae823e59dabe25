#pragma once
#include "store/StoreTable.h"

#include <QDialog>

class QLineEdit;

// "操作员个人设置": the logged-in user changes his password and, with it, his personal name.
class PersonalSettingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit PersonalSettingsWindow(QWidget* parent = nullptr);

public slots:
    void savePersonalSettings();
    void clearPasswordBoxes();

private:
    QLineEdit* oldPasswordBox;
    QLineEdit* newPasswordBox;
    QLineEdit* confirmBox;
    QLineEdit* operatorNameBox;
    StoreTable users;
};
