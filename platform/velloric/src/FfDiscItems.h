#pragma once

#include "BluRayDisc.h"
#include "DvdDisc.h"
#include "FfVideoModelItem.h"

// The row of a DVD or Blu-ray: its titles are its children, it has no output of its own.
class FfDiscItem : public FfVideoModelItem
{
public:
    FfDiscItem(const QString& root, bool bluRay, int mode, const QString& volumeName);
    bool isBluRay() const { return m_bluRay; }
    // DVD: 2 parser, 3 navigator; Blu-ray: 1 playlist, 0 file.
    int loadMode() const { return m_mode; }
    QString root() const { return filePath(); }
    QString volumeName() const { return m_volumeName; }
    bool isSourceAvailable() const override;

private:
    bool m_bluRay;
    int m_mode;
    QString m_volumeName;
};

// One title of a DVD, fed to ffmpeg from the disc as a program stream.
class FfDvdTitleItem : public FfVideoModelItem
{
public:
    FfDvdTitleItem(const QString& root, const DvdTitle& title, int mode, const QString& volumeName);
    const DvdTitle& title() const { return m_title; }
    FfVideoModelItem* clone() const override;
    QStringList inputArguments() const override;
    std::unique_ptr<FfSourceFeed> openSourceFeed() const override;
    bool isSourceAvailable() const override;

private:
    QString m_root;
    DvdTitle m_title;
    int m_mode;
};

// One playlist of a Blu-ray, read by ffmpeg's own Blu-ray input.
class FfBluRayPlaylistItem : public FfVideoModelItem
{
public:
    FfBluRayPlaylistItem(const QString& root, const BluRayPlaylist& playlist, int number, const QString& volumeName);
    const BluRayPlaylist& playlist() const { return m_playlist; }
    FfVideoModelItem* clone() const override;
    QStringList inputArguments() const override;
    bool isSourceAvailable() const override;

private:
    QString m_root;
    BluRayPlaylist m_playlist;
};
