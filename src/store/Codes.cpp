#include "store/Codes.h"

#include "store/StoreTable.h"

#include <QList>
#include <QPair>

namespace {

// The leading digits of the characters after the prefix, at most eight; none counts as 0.
qint64 codeNumber(const QString& code, const QString& prefix)
{
    const QString digits = code.mid(prefix.size(), 8);
    qint64 number = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            break;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

using FieldUse = QPair<QString, QString>;  // table, field

QList<FieldUse> masterCodeUses(const QString& prefix)
{
    if (prefix == u"SPMC")
        return {{"商品资料表", "商品编码"}, {"仓库资料表", "商品编码"}, {"进货入库表", "商品编码"},
                {"退货表", "商品编码"},     {"销售表", "商品编码"},     {"客户退货表", "商品编码"}};
    if (prefix == u"GHS")
        return {{"供货商资料表", "编码"}, {"进货入库表", "供货商编码"}, {"退货表", "供货商编码"},
                {"增加付款表", "供货商编码"}};
    if (prefix == u"KH")
        return {{"客户资料表", "编码"}, {"销售表", "客户编码"}, {"增加收款表", "客户编码"},
                {"客户退货表", "客户编码"}};
    return {};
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
    qint64 number = lastCode.isEmpty() ? 1 : codeNumber(lastCode, prefix) + 1;
    while (inUse && inUse(recordCodeText(prefix, number)))
        ++number;
    return {recordCodeText(prefix, number), QString::number(number)};
}

bool masterCodeInUse(const QString& prefix, const QString& code)
{
    for (const FieldUse& use : masterCodeUses(prefix)) {
        StoreTable table;
        if (!table.openStoreTable(use.first))
            continue;
        table.moveFirst();
        if (table.find(equalsCondition(use.second, code)))
            return true;
    }
    return false;
}
