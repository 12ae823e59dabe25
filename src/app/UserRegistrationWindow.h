#pragma once
#include "store/StoreTable.h"

#include <QDialog>
#include <QList>

class QFormLayout;
class QLineEdit;

// What the two account windows share: captioned boxes, checked in the order of the form.
namespace accountForm {

QLineEdit* addBox(QFormLayout* form, const QString& name, const QString& caption, bool masked);

// Clears the boxes and puts the focus on the first.
void clearForRetry(const QList<QLineEdit*>& boxes);

} // namespace accountForm

// "用户注册": adds a user with a name, a password and a personal name.
class UserRegistrationWindow : public QDialog {
    Q_OBJECT
public:
    explicit UserRegistrationWindow(QWidget* parent = nullptr);

public slots:
    void registerUser();
    void clearRegistrationBoxes();

private:
    QLineEdit* userNameBox;
    QLineEdit* passwordBox;
    QLineEdit* confirmBox;
    QLineEdit* operatorNameBox;
    StoreTable users;
};
