#pragma once
#include <QDate>
#include <QString>
#include <functional>

// Master record codes: a prefix of tables::codePrefixes ("SPMC" goods, "GHS" suppliers, "KH"
// customers) and a sequence number padded to three digits ("00" before one digit, "0" before two,
// nothing before more).
struct RecordCode {
    QString code;    // "SPMC010"
    QString number;  // "10", kept by the window in newCodeNumber
};

// The prefix followed by the padded number.
QString recordCodeText(const QString& prefix, qint64 number);

// The code after lastCode, the code of the list's last row (empty for an empty list): the
// number held by the at most eight characters after the prefix, plus one. Codes for which
// inUse answers true are skipped, so a proposed code is always free.
RecordCode nextRecordCode(const QString& lastCode, const QString& prefix,
                          const std::function<bool(const QString&)>& inUse);

// Whether a master code is stored in any field that its prefix's statement names: its own
// table's, the stock table's or a document's that refers to records of that prefix.
bool masterCodeInUse(const QString& prefix, const QString& code);

// Document codes: a prefix of tables::codePrefixes ("XS" sale lines, "JS" settlements, "SK"
// receipts, "KHT" customer returns, "JH" purchases, "TH" supplier returns, "FK" supplier
// payments), the date text of the day the code is made, and its sequence within that day padded
// as the master codes are: XS251219001 is the first sale line of 2025-12-19, XS2615012 the
// twelfth of 2026-01-05.
struct DocumentCode {
    QString prefix;
    QDate day;
    qint64 sequence = 1;

    QString text() const;
    // The sequence as the windows keep it (saleSerial, settlementSerial, ...).
    QString sequenceText() const { return QString::number(sequence); }
};

// The year's last two digits, then the month and the day without leading zeros: "251219", "2615".
QString documentDateText(const QDate& day);

// The code to make on today after previous, the code the document's rule names (empty: none),
// which was made on previousDay (its record's or list row's 日期; none when unknown). Previous's
// sequence is read after the prefix and the date text of previousDay, or else of today, whichever
// begins it first; a code that neither begins counts as 0. The sequence is one more, and then the
// first one that no stored document of the prefix holds (JS: 结算编码 of 销售表 and 增加收款表).
DocumentCode nextDocumentCode(const QString& prefix, const QDate& today, const QString& previous = {},
                              const QDate& previousDay = {});

// The code again as its record is stored: itself while no stored document holds it, otherwise
// the next sequence of the same day that none holds. Called inside the saving transaction, it
// sees the writes made there before it.
DocumentCode freeDocumentCode(DocumentCode code);

// Whether a stored document of the prefix holds code (for JS, a settled sale line or a receipt).
bool documentCodeInUse(const QString& prefix, const QString& code);
