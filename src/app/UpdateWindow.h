#pragma once
#include <QByteArray>
#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// "下载客户端": downloads the release archive from the update server, checks its signature,
// unpacks it into the installation folder and starts its installer, ending the program.
class UpdateWindow : public QDialog {
    Q_OBJECT
public:
    explicit UpdateWindow(QWidget* parent = nullptr);

    // How the window waits its pauses; it blocks the user's input but keeps painting.
    // Tests put their own in place.
    std::function<void(int milliseconds)> wait;

    // The user accepted the installation: the program is to end now that this window is done.
    bool installationAccepted() const { return installing; }

public slots:
    void startUpdateDownload();
    void onUpdateTimer();
    void closeUpdateWindow();

private:
    void connectUpdateServer();
    bool downloadRelease();
    bool installRelease();

    QLabel* message;
    QProgressBar* progress;
    QPushButton* downloadButton;
    QPushButton* laterButton;
    QTimer* timer;
    QByteArray signature;
    bool installing = false;
};
