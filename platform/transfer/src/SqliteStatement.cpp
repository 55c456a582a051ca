/*
 * Wraps one prepared SQLite statement for reading rows with next() or for repeated writes with
 * bind() and execute(). An error in preparing, binding or stepping sets m_failed, which is not
 * cleared again, so later next() and execute() calls return false at once. The column readers need
 * a current row, that is, a next() that has just returned true.
 */
#include "SqliteStatement.h"

#include "TrackTexts.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql)
{
    if (!db || sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK) {
        // After a failed prepare the pointer is null, and finalizing null does nothing.
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        m_failed = true;
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_statement); }

bool SqliteStatement::next()
{
    if (!m_statement || m_failed)
        return false;
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    m_failed = result != SQLITE_DONE;
    return false;
}

void SqliteStatement::bind(int index, qint64 value)
{
    // SQLite numbers parameters from 1, callers from 0.
    if (m_statement && sqlite3_bind_int64(m_statement, index + 1, value) != SQLITE_OK)
        m_failed = true;
}

void SqliteStatement::bind(int index, const QString& text)
{
    if (!m_statement)
        return;
    // The length is in bytes, so "abc" is passed as 6. SQLITE_TRANSIENT makes SQLite copy the
    // text, so the caller's string may go away before execute().
    const int result = text.isNull()
                               ? sqlite3_bind_null(m_statement, index + 1)
                               : sqlite3_bind_text16(m_statement, index + 1, text.utf16(),
                                                     int(text.size() * qsizetype(sizeof(QChar))), SQLITE_TRANSIENT);
    if (result != SQLITE_OK)
        m_failed = true;
}

bool SqliteStatement::execute()
{
    if (!m_statement || m_failed)
        return false;
    const int result = sqlite3_step(m_statement);
    // Without the reset, SQLite refuses new bindings on a statement that has been stepped. The old
    // values stay bound, so a parameter not bound again keeps its last value.
    sqlite3_reset(m_statement);
    // A returned row counts as a failure too, since only SQLITE_DONE is accepted.
    m_failed = result != SQLITE_DONE;
    return !m_failed;
}

QVariant SqliteStatement::variant(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                                   sqlite3_column_bytes(m_statement, column)));
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    default:
        return QVariant(QString(static_cast<const QChar*>(sqlite3_column_text16(m_statement, column)),
                                sqlite3_column_bytes16(m_statement, column) / int(sizeof(QChar))));
    }
}

qint64 SqliteStatement::int64(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(m_statement, column);
    case SQLITE_NULL: return 0;
    default: return variant(column).toLongLong();
    }
}

bool SqliteStatement::boolean(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(m_statement, column) != 0;
    case SQLITE_NULL: return false;
    default: return variant(column).toBool();
    }
}

QByteArrayView SqliteStatement::utf8(int column, QByteArray* scratch) const
{
    const int type = sqlite3_column_type(m_statement, column);
    if (type == SQLITE_NULL)
        return QByteArrayView();
    if (type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        // The size is asked for after the text, because fetching the text may convert the value
        // and change its length.
        const QByteArrayView bytes(text, sqlite3_column_bytes(m_statement, column));
        // Valid UTF-8 reads as the same code points either way; anything else takes
        // SQLite's own conversion, as the driver does.
        if (TrackTexts::isValidUtf8(bytes))
            return bytes;
    }
    *scratch = variant(column).toString().toUtf8();
    // This view lasts only until scratch is changed or destroyed, so use a separate scratch for
    // each column whose view is kept.
    return QByteArrayView(*scratch);
}
