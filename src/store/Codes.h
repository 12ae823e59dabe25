#pragma once
#include <QString>
#include <functional>

// Master record codes: a prefix ("SPMC" goods, "GHS" suppliers, "KH" customers) and a sequence
// number padded to three digits ("00" before one digit, "0" before two, nothing before more).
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

// Whether a master code is stored in its own table, the stock table or any document
// that refers to records of that prefix.
bool masterCodeInUse(const QString& prefix, const QString& code);
