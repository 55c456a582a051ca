#ifndef TRANSFER_SQLITECONNECTION_H
#define TRANSFER_SQLITECONNECTION_H

#include <QSqlDatabase>
#include <QString>

// An SQLite connection of its own for one use of a database file: the library is called
// from many threads, and a Qt connection belongs to the thread that made it. Closed and
// removed when it goes out of scope.
class SqliteConnection
{
public:
    // namePrefix tells the connections of one store apart in Qt's list of connections.
    SqliteConnection(const QString& file, const QString& namePrefix);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    bool ok() const { return m_ok; }
    QSqlDatabase db() const;
    // Runs one statement without bound values.
    bool exec(const QString& sql);

private:
    QString m_name;
    bool m_ok = false;
};

#endif
