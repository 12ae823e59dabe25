/*
 * Gives the program its messages, modal dialogs, clock, desktop, file copying and printing through
 * replaceable services. Each accessor in the services namespace asks its slot, which builds the
 * default on first use and keeps it for later calls. The setters swap a slot's service for
 * another, and the next accessor call uses that one. The defaults mostly hand the request straight
 * to Qt, so callers depend on the interfaces alone.
 */
#include "platform/Services.h"

#include "platform/Files.h"

#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QUrl>

namespace {

const QString programName = QStringLiteral("蓝麓商店管理系统");

class BoxMessages : public MessageService {
public:
    void inform(QWidget* parent, const QString& text) override { show(parent, QMessageBox::Information, text); }
    void error(QWidget* parent, const QString& text) override { show(parent, QMessageBox::Critical, text); }
    bool ask(QWidget* parent, const QString& text) override
    {
        // Leaving the box with Escape counts as No, so only a real Yes gives true.
        return show(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }

private:
    // Messages may hold names the user typed: they are shown as typed, never read as markup.
    static int show(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                    QMessageBox::StandardButtons buttons = QMessageBox::Ok)
    {
        QMessageBox box(icon, programName, text, buttons, parent);
        box.setTextFormat(Qt::PlainText);
        return box.exec();
    }
};

class ExecModal : public ModalService {
public:
    int openModal(QDialog* dialog) override { return dialog->exec(); }
};

class SystemClock : public ClockService {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class SystemDesktop : public DesktopService {
public:
    bool openAddress(const QUrl& address) override { return QDesktopServices::openUrl(address); }
    bool startProgram(const QString& program, const QString& workingFolder) override
    {
        // The argument list is empty and program is taken whole, so a path with spaces is not
        // split. True means the program was started, not that it finished well.
        return QProcess::startDetached(program, {}, workingFolder);
    }
    bool trayAvailable() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
};

class SafeFiles : public FileService {
public:
    bool copyFile(const QString& source, const QString& target) override { return files::copyFile(source, target); }
};

// The default printer, or the first there is when none is chosen as default.
class DefaultPrinter : public PrinterService {
public:
    QPrinter* beginJob(const QString& jobName) override
    {
        QPrinterInfo target = QPrinterInfo::defaultPrinter();
        // A null default with a non-empty list, say two printers and none chosen, falls through to
        // the first listed; with an empty list target stays null and no job begins.
        if (target.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
            target = QPrinterInfo::availablePrinters().first();
        if (target.isNull())
            return nullptr;
        auto* printer = new QPrinter(target, QPrinter::HighResolution);
        printer->setDocName(jobName);
        return printer;
    }
    // Ends the ownership that beginJob handed out: each printer must come back here once, after
    // painting on it has ended. Null is accepted, since deleting it does nothing.
    void endJob(QPrinter* printer) override { delete printer; }
};

// Holds one service, with Default standing in while current is null.
template <typename Service, typename Default>
struct Slot {
    std::unique_ptr<Service> current;
    Service& get()
    {
        if (!current)
            current = std::make_unique<Default>();
        return *current;
    }
    // Destroys the previous service at once, so a reference got earlier from get() must not be
    // used afterwards. Null empties the slot, and the next get() builds a fresh Default.
    void set(std::unique_ptr<Service> service) { current = std::move(service); }
};

Slot<MessageService, BoxMessages> messageSlot;
Slot<ModalService, ExecModal> modalSlot;
Slot<ClockService, SystemClock> clockSlot;
Slot<DesktopService, SystemDesktop> desktopSlot;
Slot<FileService, SafeFiles> fileSlot;
Slot<PrinterService, DefaultPrinter> printerSlot;

} // namespace

namespace services {

MessageService& messages() { return messageSlot.get(); }
ModalService& modal() { return modalSlot.get(); }
ClockService& clock() { return clockSlot.get(); }
DesktopService& desktop() { return desktopSlot.get(); }
FileService& files() { return fileSlot.get(); }
PrinterService& printer() { return printerSlot.get(); }

void setMessages(std::unique_ptr<MessageService> service) { messageSlot.set(std::move(service)); }
void setModal(std::unique_ptr<ModalService> service) { modalSlot.set(std::move(service)); }
void setClock(std::unique_ptr<ClockService> service) { clockSlot.set(std::move(service)); }
void setDesktop(std::unique_ptr<DesktopService> service) { desktopSlot.set(std::move(service)); }
void setFiles(std::unique_ptr<FileService> service) { fileSlot.set(std::move(service)); }
void setPrinter(std::unique_ptr<PrinterService> service) { printerSlot.set(std::move(service)); }

} // namespace services
