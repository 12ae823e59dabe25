#pragma once
#include "store/StoreTable.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class BoxOverList;

// "权限设置": the 29 flags of a chosen user as boxes (ticked = forbidden), saved and deleted.
class PermissionsWindow : public QDialog {
    Q_OBJECT
public:
    explicit PermissionsWindow(QWidget* parent = nullptr);

    void setDeleteAllowed(bool allowed);

    // A group head box and the boxes it ticks and disables, by flag position.
    struct Group {
        int head;
        QList<int> members;
    };
    static const QList<Group>& groups();

public slots:
    void onPermissionUserChosen();
    void selectAllPermissions();
    void savePermissions();
    void deleteUser();

private:
    void fillPermissionUserList();
    void loadPermissionFlags();
    void onGroupChecked(const Group& group);
    void keepAdministratorRights();
    bool administratorChosen() const;
    bool chosenUserFound();
    QCheckBox* box(int flag) const { return flagBoxes.at(flag); }

    BoxOverList* userName;
    QLineEdit* operatorNameBox;
    QPushButton* deleteButton;
    QCheckBox* selectAllBox;
    QList<QCheckBox*> flagBoxes;
    StoreTable users;
};
