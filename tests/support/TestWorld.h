#pragma once
// A fresh store per test and fakes for every desktop service; no window is needed.
#include "platform/Services.h"
#include "store/StoreTable.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>

// Fakes for the desktop services: tests read what was shown and answer what was asked.

struct ShownMessage {
    enum Kind { Info, Error, Question } kind;
    QString text;
};

class FakeMessages : public MessageService {
public:
    QList<ShownMessage> shown;
    QList<bool> answers;        // taken in order by ask(); empty means "no"
    std::function<void()> onShow;  // runs after each message is recorded

    void inform(QWidget*, const QString& text) override { record(ShownMessage::Info, text); }
    void error(QWidget*, const QString& text) override { record(ShownMessage::Error, text); }
    bool ask(QWidget*, const QString& text) override
    {
        record(ShownMessage::Question, text);
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    QStringList texts() const;
    QString last() const { return shown.isEmpty() ? QString() : shown.last().text; }
    void clear() { shown.clear(); }

private:
    void record(ShownMessage::Kind kind, const QString& text)
    {
        shown.append({kind, text});
        if (onShow)
            onShow();
    }
};

// Modal windows are handed to a handler instead of running their own event loop.
class FakeModal : public ModalService {
public:
    QStringList opened;  // object names, in order
    // Drives the dialog and returns its result; without one the dialog is left and rejected.
    std::function<int(QDialog*)> handler;

    int openModal(QDialog* dialog) override
    {
        opened.append(dialog->objectName());
        return handler ? handler(dialog) : int(QDialog::Rejected);
    }
};

class FakeClock : public ClockService {
public:
    QDateTime current{QDate(2026, 12, 21), QTime(9, 30)};
    QDateTime now() const override { return current; }
};

class FakeDesktop : public DesktopService {
public:
    QList<QUrl> openedAddresses;
    QStringList startedPrograms;
    bool tray = false;
    bool startSucceeds = true;

    bool openAddress(const QUrl& address) override
    {
        openedAddresses.append(address);
        return true;
    }
    bool startProgram(const QString& program, const QString&) override
    {
        startedPrograms.append(program);
        return startSucceeds;
    }
    bool trayAvailable() const override { return tray; }
};

// Prints every job into one PDF file; without a printer there is no job.
class PdfPrinter : public PrinterService {
public:
    explicit PdfPrinter(QString path) : path(std::move(path)) {}
    QString path;
    int jobs = 0;
    bool present = true;

    QPrinter* beginJob(const QString& jobName) override;
    void endJob(QPrinter* printer) override;
};

// Whole files, for fixtures and checks; writing makes the folder and fails the test when it cannot.
void writeFile(const QString& path, const QByteArray& content);
QByteArray readFile(const QString& path);

// Runs sql as another copy of the program on the same store would, on a connection of its own;
// fails the test when it cannot.
void writeAsAnotherCopy(const QString& sql);

// Text of a PDF, read with pdftotext, in compatibility-normalised form.
QString pdfText(const QString& path);

// One test's world: a fresh data folder with a new store (administrator "管理员", password
// "admin"), a backup folder inside it, and fakes in place of every desktop service.
class TestWorld {
public:
    TestWorld();
    ~TestWorld();

    QString dataFolder() const { return folder.path(); }
    QString backupFolder() const;
    QString pdfPath() const;

    FakeMessages* messages;
    FakeModal* modal;
    FakeClock* clock;
    FakeDesktop* desktop;
    PdfPrinter* printer;

    static const QString adminPassword;

private:
    QTemporaryDir folder;
};

// Records written and read straight in the store, as another window or a document would.
namespace records {

using Fields = QMap<QString, QString>;  // field name, text

// Adds one record; fields not named keep the table's defaults.
void addRecord(const QString& table, const Fields& fields);
// Rewrites fields of the first record that matches where.
void changeRecord(const QString& table, const Condition& where, const Fields& fields);
// Deletes the first record that matches where, as another window would.
void deleteRecord(const QString& table, const Condition& where);
// The fields of the first record in stored order that matches where, or of the first record
// when where names no field; empty when there is none. A date-time field (日期) reads as its date
// text.
Fields storedRecord(const QString& table, const Condition& where, const QStringList& fields);
int storedCount(const QString& table);
// Every stored value of every table, to show that an action changed nothing.
QList<QList<QVariantList>> everything();

// The books as they stand: 库存数量 of a goods item's stock row, 应付款 of a supplier, 应收款 of a
// customer (by 编码), a 现金表 total.
QString stockOf(const QString& goodsCode);
QString payableOf(const QString& supplierCode);
QString receivableOf(const QString& customerCode);
QString cashTotal(const QString& field);
// The store refuses every write of this kind ("UPDATE", "INSERT", "DELETE") to the table.
void refuseWrites(const QString& table, const QString& write);
// The day number of a date, as 日期 holds it.
QString day(int year, int month, int dayOfMonth);

} // namespace records
