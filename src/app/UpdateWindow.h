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

    // Store, settings and category files, which no archive entry may replace.
    static QStringList protectedFiles();

public slots:
    void startUpdateDownload();
    void onUpdateTimer();
    void closeUpdateWindow();

protected:
    // Once the installation was accepted, the program ends when this window has closed.
    void done(int result) override;

private:
    void connectUpdateServer();
    bool downloadRelease();
    bool installRelease();
    void endProgramWhenClosed();

    QLabel* message;
    QProgressBar* progress;
    QPushButton* downloadButton;
    QPushButton* laterButton;
    QTimer* timer;
    QByteArray signature;
    bool programEnding = false;
};
