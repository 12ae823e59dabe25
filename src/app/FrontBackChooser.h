#pragma once
#include <QDialog>

class QPushButton;

// "前台后台": after a login, straight to the sales counter or stay in the back office.
class FrontBackChooser : public QDialog {
    Q_OBJECT
public:
    explicit FrontBackChooser(QWidget* parent = nullptr);

public slots:
    void enterSalesFront();
    void enterBackOffice();

private:
    QPushButton* salesButton;
    QPushButton* backOfficeButton;
};
