#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class PrandelGroup;

// The profile database file: UTF-8 JSON with a version, input filter sets, profile sets
// and the groups of profiles (see product/profile.data). The same layout, with a "groups"
// array only, holds the user's own profiles.
namespace PrandelDatabase {

constexpr int Version = 1;
constexpr int MinId = 1;
constexpr int MaxId = 65535;

struct InputGroup
{
    QString title;
    QStringList extensions; // lower case, without the dot
};

// Reads the file and checks its version; false with the reason.
bool read(const QString& path, QJsonObject* root, QString* error);
// The groups of profile set setId, each with its profiles, in the set's order; false with
// the reason for an unknown set, a missing group or a profile that is not usable. Ids of
// groups and profiles lie in 1..65535, and a profile id is used once in the whole file.
bool profileSet(const QJsonObject& root, int setId, std::vector<std::unique_ptr<PrandelGroup>>* groups, QString* error);
// The groups of a "groups" array (the user file).
bool groups(const QJsonObject& root, bool user, std::vector<std::unique_ptr<PrandelGroup>>* groups, QString* error);
// The extension groups of input set setId; false with the reason for an unknown set.
bool inputSet(const QJsonObject& root, int setId, QList<InputGroup>* groups, QString* error);

} // namespace PrandelDatabase
