/*
 * Feeds each table's name and rows, in storeTables() order, into one running SHA-1, so reordering
 * tables or fields changes the digest.
 */
#include "StoreDigest.h"

#include "store/Schema.h"
#include "store/StoreTable.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

QByteArray storeDigest()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const TableDef& table : storeTables()) {
        QStringList fields{table.keyColumn};
        for (const FieldDef& field : table.fields)
            fields << field.name;
        StoreTable records;
        records.openStoreTable(table.name);
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // QDataStream writes a string's length before its characters, so text shifted between
        // neighbouring values changes the bytes.
        stream << table.name << records.readRows(fields);
        hash.addData(bytes);
    }
    return hash.result().toHex();
}
