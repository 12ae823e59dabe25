#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

class QDialog;
class QPrinter;
class QWidget;
class QUrl;

// The few things the program asks of the desktop, each behind a small interface
// so that tests can answer questions, read messages, fix the date and print to a file.

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual void inform(QWidget* parent, const QString& text) = 0;
    virtual void error(QWidget* parent, const QString& text) = 0;   // with the error icon
    virtual bool ask(QWidget* parent, const QString& text) = 0;     // yes/no; true for yes
};

class ModalService {
public:
    virtual ~ModalService() = default;
    virtual int openModal(QDialog* dialog) = 0;
};

class ClockService {
public:
    virtual ~ClockService() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class DesktopService {
public:
    virtual ~DesktopService() = default;
    virtual bool openAddress(const QUrl& address) = 0;
    virtual bool startProgram(const QString& program, const QString& workingFolder) = 0;  // without waiting
    virtual bool trayAvailable() const = 0;
};

class FileService {
public:
    virtual ~FileService() = default;
    // Copies a regular file. Replaces target only once the copy is complete, and replaces a link
    // there rather than writing through it; a failed copy leaves target as it was.
    virtual bool copyFile(const QString& source, const QString& target) = 0;
};

class PrinterService {
public:
    virtual ~PrinterService() = default;
    // The default printer with its own settings, ready for one job; null when there is no printer.
    virtual QPrinter* beginJob(const QString& jobName) = 0;
    virtual void endJob(QPrinter* printer) = 0;
};

namespace services {

MessageService& messages();
ModalService& modal();
ClockService& clock();
DesktopService& desktop();
FileService& files();
PrinterService& printer();

// Tests put their own in place; null restores the default.
void setMessages(std::unique_ptr<MessageService> service);
void setModal(std::unique_ptr<ModalService> service);
void setClock(std::unique_ptr<ClockService> service);
void setDesktop(std::unique_ptr<DesktopService> service);
void setFiles(std::unique_ptr<FileService> service);
void setPrinter(std::unique_ptr<PrinterService> service);

// Shorthands for the common calls.
inline void inform(QWidget* parent, const QString& text) { messages().inform(parent, text); }
inline void showError(QWidget* parent, const QString& text) { messages().error(parent, text); }
inline bool ask(QWidget* parent, const QString& text) { return messages().ask(parent, text); }
inline int openModal(QDialog* dialog) { return modal().openModal(dialog); }

} // namespace services
