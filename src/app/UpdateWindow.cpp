#include "app/UpdateWindow.h"

#include "app/ShellHost.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/WindowNames.h"
#include "platform/archive/Signature.h"
#include "platform/archive/Unpack.h"
#include "platform/net/Network.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Waits in steps of about 10 ms and handles events between them. User input is held back, but
// timers still fire: during the 2000 ms wait in startUpdateDownload, the 100 ms timer can tick
// about 20 times.
void waitPainting(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(10);
    }
}

net::FtpServer updateServer()
{
    return net::ftpServer(settings::updateServerHost(), settings::updateServerAccount(),
                          settings::updateServerPassword());
}

// The configured name, when it names a file and not a path.
QString releaseArchiveName()
{
    const QString name = settings::releaseArchiveName();
    // Separators and the two dot names are refused because the name is joined to folder paths and
    // could otherwise lead out of them: "a/b.zip" gives an empty name. downloadRelease stops on an
    // empty name before it fetches anything.
    const bool plain = !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\');
    return plain ? name : QString();
}

QString remoteArchivePath() { return QStringLiteral("web/") + releaseArchiveName(); }

QString archivePath() { return settings::installFolder() + '/' + releaseArchiveName(); }

// The archive unpacks into a folder named like itself without ".zip".
QString installerPath()
{
    // With "setup.zip" the last 4 characters go and the installer is sought in the folder "setup".
    // A name without that ending is used whole.
    QString folder = releaseArchiveName();
    if (folder.endsWith(QStringLiteral(".zip")))
        folder.chop(4);
    return settings::installFolder() + '/' + folder + '/' + settings::installerName();
}

// The store, the settings and the category files, in the data and the installation folder,
// and the archive itself: no entry may replace them.
QStringList protectedFiles()
{
    static const QStringList names = {"db1.sqlite",   "db1.sqlite-journal", "db1.sqlite-wal",  "db1.sqlite-shm",
                                      "store.ini",    "文本文档.txt",       "文本文档 (2).txt"};
    QStringList files;
    for (const QString& folder : {settings::dataFolder(), settings::installFolder()})
        for (const QString& name : names)
            files << folder + '/' + name;
    return files << archivePath();
}

} // namespace

UpdateWindow::UpdateWindow(QWidget* parent)
    : QDialog(parent),
      wait(waitPainting),
      message(named(new QLabel, QStringLiteral("标签1"))),
      progress(named(new QProgressBar, QStringLiteral("进度条1"), QStringLiteral("进度："))),
      downloadButton(named(new QPushButton(QStringLiteral("现在下载")), QStringLiteral("按钮1"),
                           QStringLiteral("现在下载"))),
      laterButton(named(new QPushButton(QStringLiteral("以后再说")), QStringLiteral("按钮2"),
                        QStringLiteral("以后再说"))),
      timer(new QTimer(this))
{
    setObjectName(windowName::update);
    setWindowTitle(QStringLiteral("下载客户端"));
    setModal(true);
    timer->setObjectName(QStringLiteral("时钟1"));
    progress->setRange(0, 100);
    progress->setValue(0);

    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(new QLabel(QStringLiteral("进度：")));
    progressRow->addWidget(progress);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(downloadButton);
    buttons->addWidget(laterButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message);
    layout->addLayout(progressRow);
    layout->addLayout(buttons);
    resize(420, 150);

    connect(downloadButton, &QPushButton::clicked, this, &UpdateWindow::startUpdateDownload);
    connect(laterButton, &QPushButton::clicked, this, &UpdateWindow::closeUpdateWindow);
    connect(timer, &QTimer::timeout, this, &UpdateWindow::onUpdateTimer);
    connectUpdateServer();
}

// Only sets the message. The download button stays usable after a failed connection, and the
// download itself reads the server settings again.
void UpdateWindow::connectUpdateServer()
{
    message->setText(net::ftpConnect(updateServer()) ? QStringLiteral("有新版本是否现在下载？")
                                                     : QStringLiteral("服务器连接失败"));
}

// Every attempt starts from 0, so that a retry reaches the download again.
void UpdateWindow::startUpdateDownload()
{
    message->setText(QStringLiteral("正在下载请稍候……"));
    progress->setValue(0);
    timer->start(100);
    wait(2000);
}

// The bar first counts time, not bytes: 90 ticks of 100 ms take about 9 seconds, and the transfer
// begins only then. On success it jumps from 90 to 100.
void UpdateWindow::onUpdateTimer()
{
    progress->setValue(progress->value() + 1);
    if (progress->value() != 90)
        return;
    // Stopped before the download and the pause below, because that pause handles timer events and
    // a running timer would enter this routine again. After a failure the bar stays at 90 until
    // the next attempt resets it.
    timer->stop();
    if (!downloadRelease()) {
        message->setText(QStringLiteral("下载失败！"));
        return;
    }
    progress->setValue(100);
    message->setText(QStringLiteral("下载成功"));
    wait(2000);
    downloadButton->setEnabled(false);
    laterButton->setEnabled(false);
    // Declining closes the window; agreeing closes it only if installRelease succeeds, so an error
    // leaves it open.
    if (!services::ask(this, QStringLiteral("是否现在安装？")) || installRelease())
        closeUpdateWindow();
}

void UpdateWindow::closeUpdateWindow() { reject(); }

// The archive and its detached signature, from the same server.
bool UpdateWindow::downloadRelease()
{
    const net::FtpServer server = updateServer();
    // The checks run from left to right: a usable name, then an existing folder, then the transfer
    // into it.
    if (releaseArchiveName().isEmpty() || !QDir().mkpath(settings::installFolder())
        || !net::ftpDownload(server, remoteArchivePath(), archivePath()))
        return false;
    // The result is not judged here; installRelease does that when it verifies the archive.
    signature = net::ftpFetch(server, remoteArchivePath() + QStringLiteral(".sig"));
    return true;
}

// Nothing is unpacked or started unless the archive's signature holds. The main window is
// hidden at once and destroyed only once this window has returned, since it runs inside it.
bool UpdateWindow::installRelease()
{
    // Set before any step that can fail, so installationAccepted() reports the user's consent and
    // not a finished installation.
    installing = true;
    if (ShellHost* shell = shellHost())
        shell->frame()->hide();
    wait(2000);
    if (!archives::verifySignature(archivePath(), signature, settings::updatePublicKey())) {
        services::showError(this, QStringLiteral("运行失败！"));
        return false;
    }
    // Has to come before the start below, as the installer's path lies inside the unpacked folder.
    if (archives::unpackZip(archivePath(), settings::installFolder(), protectedFiles())
        != archives::UnpackResult::Unpacked) {
        services::showError(this, QStringLiteral("解压失败！"));
        return false;
    }
    if (!services::desktop().startProgram(installerPath(), settings::installFolder())) {
        services::showError(this, QStringLiteral("运行失败！"));
        return false;
    }
    return true;
}
