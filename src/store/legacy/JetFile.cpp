#include "store/legacy/JetFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <mdbtools.h>

namespace {

constexpr qint64 jet3PageSize = 2048;
constexpr qint64 jet4PageSize = 4096;
constexpr int versionOffset = 0x14;
// Jet 4 files keyed with a password hash (the MSISAM scheme) set these bits; libmdb reads only
// the plain page encoding.
constexpr int encryptionFlagsOffset = 0x298;
constexpr char passwordEncryption = 0x06;
// Guards against a damaged memo length asking for an absurd buffer.
constexpr size_t maxTextBytes = 64 * 1024 * 1024;

const QByteArray jetSignature("\x00\x01\x00\x00Standard Jet DB\x00", 20);
const QByteArray aceSignature("\x00\x01\x00\x00Standard ACE DB\x00", 20);

QString notJetFile(const QString& path)
{
    return QStringLiteral("“%1”不是 Access 数据库文件。").arg(QFileInfo(path).fileName());
}

QString unsupportedVersion(const QString& path)
{
    return QStringLiteral("“%1”不是 Jet 3 或 Jet 4 格式的 Access 数据库，无法读取。")
        .arg(QFileInfo(path).fileName());
}

QString encryptedFile(const QString& path)
{
    return QStringLiteral("“%1”已加密，无法读取。").arg(QFileInfo(path).fileName());
}

// Checks what libmdb would not check safely: the signature, the version and whole pages.
// Returns the header page, or an empty array with error set.
QByteArray readHeader(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("无法打开“%1”：%2").arg(QFileInfo(path).fileName(), file.errorString());
        return {};
    }
    const QByteArray header = file.read(jet4PageSize);
    if (!header.startsWith(jetSignature)) {
        error = header.startsWith(aceSignature) ? unsupportedVersion(path) : notJetFile(path);
        return {};
    }
    if (header.size() < versionOffset + 4) {
        error = damagedJetFile(path);
        return {};
    }
    const quint32 version = qFromLittleEndian<quint32>(header.constData() + versionOffset);
    if (version != MDB_VER_JET3 && version != MDB_VER_JET4) {
        error = unsupportedVersion(path);
        return {};
    }
    const qint64 pageSize = version == MDB_VER_JET3 ? jet3PageSize : jet4PageSize;
    if (file.size() < 3 * pageSize || file.size() % pageSize != 0) {
        error = damagedJetFile(path);
        return {};
    }
    return header;
}

bool unreadableEncryption(const MdbHandle* mdb, const QByteArray& header)
{
    return mdb->f->jet_version == MDB_VER_JET4 && mdb->f->db_key != 0
        && (header.at(encryptionFlagsOffset) & passwordEncryption) != 0;
}

// libmdb takes the Jet 3 code page from the header (MDB_JET3_CHARSET overrides it) but the
// output encoding from MDBICONV; texts must come out as UTF-8 whatever the environment says.
// False when the file's code page is unknown.
bool useUtf8(MdbHandle* mdb)
{
    QByteArray source = "UCS-2LE";
    if (mdb->f->jet_version == MDB_VER_JET3) {
        source = qgetenv("MDB_JET3_CHARSET");
        if (source.isEmpty())
            source = mdb->f->code_page ? "CP" + QByteArray::number(mdb->f->code_page) : "CP1252";
    }
    iconv_t in = iconv_open("UTF-8", source.constData());
    iconv_t out = iconv_open(source.constData(), "UTF-8");
    if (in == iconv_t(-1) || out == iconv_t(-1)) {
        if (in != iconv_t(-1))
            iconv_close(in);
        if (out != iconv_t(-1))
            iconv_close(out);
        return false;
    }
    mdb_iconv_close(mdb);
    mdb->iconv_in = in;
    mdb->iconv_out = out;
    return true;
}

// Reads a whole table and compares with the number of records its definition holds, which
// is where a truncated file shows.
bool readsCompletely(MdbTableDef* table)
{
    if (!mdb_read_columns(table))
        return false;
    mdb_rewind_table(table);
    unsigned int rows = 0;
    while (mdb_fetch_row(table))
        ++rows;
    return rows == table->num_rows;
}

bool catalogComplete(MdbHandle* mdb)
{
    if (!mdb_read_catalog(mdb, MDB_ANY))
        return false;
    MdbTableDef* objects = mdb_read_table_by_name(mdb, const_cast<gchar*>("MSysObjects"), MDB_TABLE);
    if (!objects)
        return false;
    const bool complete = readsCompletely(objects);
    mdb_free_tabledef(objects);
    return complete;
}

MdbCatalogEntry* userTable(MdbHandle* mdb, unsigned int index)
{
    auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, index));
    return entry->object_type == MDB_TABLE && !mdb_is_system_table(entry) ? entry : nullptr;
}

LegacyKind kindOf(int columnType)
{
    switch (columnType) {
    case MDB_TEXT:
    case MDB_MEMO:
        return LegacyKind::Text;
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return LegacyKind::Integer;
    case MDB_BOOL:
        return LegacyKind::Logical;
    case MDB_DATETIME:
        return LegacyKind::DateTime;
    default:
        return LegacyKind::Other;
    }
}

QString takeText(char* text)
{
    QString result = QString::fromUtf8(text);
    g_free(text);
    return result;
}

class JetRows : public LegacyRows {
public:
    JetRows(MdbHandle* mdb, MdbTableDef* table) : mdb(mdb), table(table)
    {
        for (unsigned int i = 0; i < table->num_cols; ++i) {
            auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
            columnList.append({QString::fromUtf8(column->name), kindOf(column->col_type)});
        }
        mdb_rewind_table(table);
    }
    ~JetRows() override { mdb_free_tabledef(table); }

    const QList<LegacyColumn>& columns() const override { return columnList; }
    qint64 count() const override { return table->num_rows; }
    QVariant value(int column) const override { return values.value(column); }
    QString error() const override { return failed; }

    bool next() override
    {
        if (!failed.isEmpty())
            return false;
        if (!mdb_fetch_row(table)) {
            if (read != table->num_rows)
                failed = QStringLiteral("表“%1”应有 %2 条记录，只读到 %3 条：文件不完整或已损坏。")
                             .arg(QString::fromUtf8(table->name))
                             .arg(table->num_rows)
                             .arg(read);
            return false;
        }
        ++read;
        values.clear();
        for (unsigned int i = 0; i < table->num_cols && failed.isEmpty(); ++i)
            values.append(fieldValue(static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i))));
        return failed.isEmpty();
    }

private:
    // The current record's field, read from the data page libmdb has just cracked.
    QVariant fieldValue(MdbColumn* column)
    {
        if (column->col_type == MDB_BOOL)
            return column->cur_value_len == 0; // libmdb keeps the null bit here: set means false
        if (column->cur_value_len == 0)
            return {};
        void* page = mdb->pg_buf;
        const int start = column->cur_value_start;
        switch (column->col_type) {
        case MDB_TEXT:
        case MDB_MEMO:
            return text(column);
        case MDB_BYTE:
            return qint64(mdb_get_byte(page, start));
        case MDB_INT:
            return qint64(qint16(mdb_get_int16(page, start)));
        case MDB_LONGINT:
            return qint64(qint32(mdb_get_int32(page, start)));
        case MDB_DATETIME:
            return mdb_get_double(page, start);
        case MDB_NUMERIC:
            return takeText(mdb_numeric_to_string(mdb, start, column->col_scale, column->col_prec));
        case MDB_MONEY:
        case MDB_FLOAT:
        case MDB_DOUBLE:
        case MDB_REPID:
            return takeText(mdb_col_to_string(mdb, page, start, column->col_type, column->cur_value_len));
        default:
            return QStringLiteral("（二进制数据）");
        }
    }

    // libmdb converts into a buffer of its bind size; make it large enough for the whole text
    // (a stored byte becomes at most three bytes of UTF-8) so that nothing is cut off.
    QVariant text(MdbColumn* column)
    {
        size_t stored = column->cur_value_len;
        if (column->col_type == MDB_MEMO)
            stored = size_t(mdb_get_int32(mdb->pg_buf, column->cur_value_start)) & 0x3fffffff;
        if (stored > maxTextBytes) {
            failed = damagedField(column);
            return {};
        }
        mdb_set_bind_size(mdb, std::max<size_t>(MDB_BIND_SIZE, 3 * stored + 1));
        QString result = takeText(mdb_col_to_string(mdb, mdb->pg_buf, column->cur_value_start,
                                                    column->col_type, column->cur_value_len));
        if (result.isEmpty() && stored > 0)
            failed = damagedField(column); // a long text whose pages are missing
        return result;
    }

    QString damagedField(const MdbColumn* column) const
    {
        return QStringLiteral("表“%1”第 %2 条记录的字段“%3”不完整或已损坏。")
            .arg(QString::fromUtf8(table->name))
            .arg(read)
            .arg(QString::fromUtf8(column->name));
    }

    MdbHandle* mdb;
    MdbTableDef* table;
    QList<LegacyColumn> columnList;
    QVariantList values;
    unsigned int read = 0;
    QString failed;
};

} // namespace

QString damagedJetFile(const QString& path)
{
    return QStringLiteral("“%1”不完整或已损坏，无法读取。").arg(QFileInfo(path).fileName());
}

struct JetFile::File {
    explicit File(MdbHandle* mdb) : mdb(mdb) {}
    ~File() { mdb_close(mdb); }
    MdbHandle* mdb;
};

std::unique_ptr<JetFile> JetFile::open(const QString& path, QString& error)
{
    const QByteArray header = readHeader(path, error);
    if (header.isEmpty())
        return nullptr;
    MdbHandle* mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!mdb) {
        error = damagedJetFile(path);
        return nullptr;
    }
    std::unique_ptr<JetFile> source(new JetFile(std::make_unique<File>(mdb)));
    if (unreadableEncryption(mdb, header)) {
        error = encryptedFile(path);
        return nullptr;
    }
    if (!useUtf8(mdb)) {
        error = QStringLiteral("“%1”的文字编码（代码页 %2）无法识别，无法读取。")
                    .arg(QFileInfo(path).fileName())
                    .arg(mdb->f->code_page);
        return nullptr;
    }
    if (!catalogComplete(mdb)) {
        error = mdb->f->db_key != 0 ? encryptedFile(path) : damagedJetFile(path);
        return nullptr;
    }
    for (unsigned int i = 0; i < mdb->num_catalog; ++i)
        if (MdbCatalogEntry* entry = userTable(mdb, i))
            source->names.append(QString::fromUtf8(entry->object_name));
    return source;
}

JetFile::JetFile(std::unique_ptr<File> file) : file(std::move(file)) {}

JetFile::~JetFile() = default;

QStringList JetFile::tableNames() const
{
    return names;
}

std::unique_ptr<LegacyRows> JetFile::openTable(const QString& name, QString& error)
{
    MdbHandle* mdb = file->mdb;
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        MdbCatalogEntry* entry = userTable(mdb, i);
        if (!entry || QString::fromUtf8(entry->object_name) != name)
            continue;
        MdbTableDef* table = mdb_read_table(entry);
        if (table && mdb_read_columns(table))
            return std::make_unique<JetRows>(mdb, table);
        if (table)
            mdb_free_tabledef(table);
        break;
    }
    error = QStringLiteral("表“%1”无法读取：文件不完整或已损坏。").arg(name);
    return nullptr;
}
