#ifndef TRANSFER_SQLITESTATEMENT_H
#define TRANSFER_SQLITESTATEMENT_H

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// One statement run straight on SQLite, for the large reads: a row's values are taken as
// they lie in SQLite's own buffers, where a QSqlQuery would make a QVariant of each.
// Every value reads as Qt's SQLite driver and QVariant's conversions give it, so the two
// ways of reading a database never read it differently: an integer column holding an
// integer, a text column holding text and NULL take the direct path, anything else goes
// through the same QVariant. For the large writes, values are bound as the driver binds
// them (a null text as NULL, any other text as UTF-16) without a QVariant each.
class SqliteStatement
{
public:
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool isValid() const { return m_statement != nullptr; }
    // The next row: false at the end and on an error (then failed() is true).
    bool next();
    bool failed() const { return m_failed; }

    // As QVariant::toLongLong and toBool give the driver's value.
    qint64 int64(int column) const;
    bool boolean(int column) const;
    // As QVariant::toString gives it, in UTF-8. The view lies in SQLite's buffer (valid
    // until the next row) or, for text that needs converting, in scratch.
    QByteArrayView utf8(int column, QByteArray* scratch) const;
    // The value as the driver hands it out.
    QVariant variant(int column) const;

    // Binds the value of the parameter at index (from 0) for the next execute().
    void bind(int index, qint64 value);
    void bind(int index, const QString& text);
    // Runs a statement that returns no rows with the values bound, then readies it for the
    // next values; false on an error (then failed() is true).
    bool execute();

private:
    sqlite3_stmt* m_statement = nullptr;
    bool m_failed = false;
};

#endif
