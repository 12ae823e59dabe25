#include "platform/Services.h"

#include <QApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QtTest>

class DefaultPrinterTest : public QObject {
    Q_OBJECT
private slots:
    // A job goes to the default printer with its own settings, without a question; where no
    // printer is chosen as default, to the first there is; where there is none, there is no job.
    void startsTheJobWithoutAskingAnything()
    {
        services::setPrinter(nullptr);
        QString asked;
        QTimer::singleShot(0, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                asked = dialog->metaObject()->className();
                dialog->close();
            }
        });
        QPrinter* printer = services::printer().beginJob("商品资料");
        QCoreApplication::processEvents();
        QCOMPARE(asked, QString());

        QPrinterInfo expected = QPrinterInfo::defaultPrinter();
        if (expected.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
            expected = QPrinterInfo::availablePrinters().first();
        QCOMPARE(printer != nullptr, !expected.isNull());
        if (printer) {
            QCOMPARE(printer->printerName(), expected.printerName());
            QCOMPARE(printer->docName(), QString("商品资料"));
        }
        services::printer().endJob(printer);
    }
};

QTEST_MAIN(DefaultPrinterTest)
#include "test_default_printer.moc"
