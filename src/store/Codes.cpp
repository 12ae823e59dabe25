/*
 * Builds record and document codes from a prefix and a padded number, moving past numbers already
 * stored. The prefix selects a statement in tables::codePrefixes, whose fields tell which tables
 * to search. A document code also carries its day, so an earlier code gives its sequence only when
 * the prefix and a known day begin it.
 */
#include "store/Codes.h"

#include "store/StoreTable.h"
#include "store/Tables.h"

#include <optional>

namespace {

// The leading digits of the characters from position at, at most eight; none counts as 0.
qint64 codeNumber(const QString& code, qsizetype at)
{
    // Eight digits cannot overflow the 64-bit number. Reading stops at the first other character,
    // so "12A7" counts as 12.
    const QString digits = code.mid(at, 8);
    qint64 number = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            break;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

// The fields that hold codes of prefix, as its statement among stated names them; none without one.
QList<tables::CodeField> fieldsOf(const QList<const tables::CodePrefix*>& stated, const QString& prefix)
{
    for (const tables::CodePrefix* kind : stated)
        if (kind->prefix == prefix)
            return kind->fields;
    return {};
}

bool storedInAny(const QList<tables::CodeField>& fields, const QString& code)
{
    for (const tables::CodeField& holder : fields) {
        StoreTable table;
        // A table that does not open is passed over like one without the code.
        if (table.openStoreTable(holder.table) && table.find(equalsCondition(holder.field, code)))
            return true;
    }
    return false;
}

// The sequence of code when prefix + the date text of day begins it.
std::optional<qint64> sequenceAfterDay(const QString& code, const QString& prefix, const QDate& day)
{
    if (!day.isValid())
        return std::nullopt;
    const QString head = prefix + documentDateText(day);
    if (!code.startsWith(head))
        return std::nullopt;
    return codeNumber(code, head.size());
}

} // namespace

QString recordCodeText(const QString& prefix, qint64 number)
{
    const QString digits = QString::number(number);
    const QString zeros = digits.size() == 1 ? QStringLiteral("00") : digits.size() == 2 ? QStringLiteral("0") : QString();
    return prefix + zeros + digits;
}

RecordCode nextRecordCode(const QString& lastCode, const QString& prefix,
                          const std::function<bool(const QString&)>& inUse)
{
    // After "KH009" the number is 9 + 1 = 10 and the code "KH010".
    qint64 number = lastCode.isEmpty() ? 1 : codeNumber(lastCode, prefix.size()) + 1;
    // An empty inUse skips the search, and the number is taken as it is.
    while (inUse && inUse(recordCodeText(prefix, number)))
        ++number;
    return {recordCodeText(prefix, number), QString::number(number)};
}

bool masterCodeInUse(const QString& prefix, const QString& code)
{
    return storedInAny(fieldsOf(tables::codePrefixes::masters, prefix), code);
}

QString documentDateText(const QDate& day)
{
    // Only the year is padded: 2005-03-07 gives "0537".
    return QStringLiteral("%1%2%3").arg(day.year() % 100, 2, 10, QChar(u'0')).arg(day.month()).arg(day.day());
}

QString DocumentCode::text() const { return recordCodeText(prefix + documentDateText(day), sequence); }

DocumentCode nextDocumentCode(const QString& prefix, const QDate& today, const QString& previous,
                              const QDate& previousDay)
{
    // An invalid previousDay matches nothing, which leaves today to try. "XS251219004" with no
    // previousDay, on 2025-12-19, gives 4, so the search for a free code starts at 5.
    const qint64 previousSequence =
        sequenceAfterDay(previous, prefix, previousDay).value_or(sequenceAfterDay(previous, prefix, today).value_or(0));
    return freeDocumentCode({prefix, today, previousSequence + 1});
}

DocumentCode freeDocumentCode(DocumentCode code)
{
    const QList<tables::CodeField> fields = fieldsOf(tables::codePrefixes::documents, code.prefix);
    // The text is built again for each sequence tried. A prefix without a statement has no fields,
    // so its code comes back unchanged.
    while (storedInAny(fields, code.text()))
        ++code.sequence;
    return code;
}

bool documentCodeInUse(const QString& prefix, const QString& code)
{
    return storedInAny(fieldsOf(tables::codePrefixes::documents, prefix), code);
}
