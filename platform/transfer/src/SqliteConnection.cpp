#include "SqliteConnection.h"

#include <QAtomicInt>
#include <QSqlQuery>

SqliteConnection::SqliteConnection(const QString& file, const QString& namePrefix)
{
    static QAtomicInt counter;
    m_name = namePrefix + QStringLiteral("-%1").arg(counter.fetchAndAddRelaxed(1));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(file);
    m_ok = db.open();
}

SqliteConnection::~SqliteConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase SqliteConnection::db() const { return QSqlDatabase::database(m_name, false); }

bool SqliteConnection::exec(const QString& sql)
{
    QSqlQuery q(db());
    return q.exec(sql);
}
