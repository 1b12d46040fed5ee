#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

// Replaces the scene table ("Scene.csv") and the pictures it names in
// "ScenePicture" as one change: every picture and the table are written
// beside the old ones first and swapped in only when all are complete; any
// failure puts everything back as it was. The table and pictures a change
// replaces are kept in "SceneBackup", so the change can be undone.
//
// Only regular files of at most PictureLimit bytes are read, and never in a
// way that can block (a FIFO or a device is refused, not opened for reading).
// A picture that is missing or cannot be read is left out, as the scene
// reader does without it.
class SceneImport
{
    Q_DECLARE_TR_FUNCTIONS(SceneImport)
public:
    static constexpr qint64 PictureLimit = 20 * 1024 * 1024;
    static constexpr qint64 TableLimit = 20 * 1024 * 1024;
    static constexpr int RateLimit = 1000000;

    // A table chosen by the user. Every data row must have the five fields of
    // a scene row and a rate that is a whole number of kbps from 1 to
    // RateLimit; otherwise the error names the first wrong row. Picture paths
    // are read as written: relative ones from the current folder.
    bool readTable(const QString &path);
    // The table and pictures the last change replaced.
    bool readBackup();
    // The scene table and pictures the program ships with.
    bool readShipped();

    // The number of distinct scenes in what was read, and in the table in use.
    int sceneCount() const;
    static int scenesInUse();
    static bool hasBackup();

    // Makes what was read the scene table in use, keeping the current one as
    // the backup. False, with everything as it was, on any failure.
    bool apply();

    QString errorString() const { return m_error; }

private:
    struct Picture
    {
        QString source;
        QString name;
    };

    bool readSource(const QString &path, QByteArray *data);
    bool checkRows();
    bool collectPictures(const QString &pictureFolder);
    bool fail(const QString &error);

    QByteArray m_table;
    // Without a table the change removes the user's one, so the shipped table
    // is read again.
    bool m_hasTable = false;
    QVector<Picture> m_pictures;
    // Pictures the change takes away: those a change being undone had added.
    QStringList m_removals;
    QString m_error;
};
