// The pictures of one report folder ("Report/I-1", …) as they are drawn: every file with its
// picture, and the places of the dimension figures the overlays carry, by label.
#pragma once

#include "ArtCanvas.h"

#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace art {

class ArtFolder {
public:
    explicit ArtFolder(const QString& name);

    QString Name() const { return FName; }
    // Draws one overlay (transparent ground) and keeps it under `file`.
    void Add(const QString& file, const std::function<void(ArtCanvas&)>& draw);
    // The base bitmap: white, 24 bits.
    void AddBase();

    const QMap<QString, QImage>& Files() const { return FFiles; }
    // The figure's place of a dimension drawn in this folder.
    Anchor Label(const QString& label) const;
    bool HasLabel(const QString& label) const { return FLabels.contains(label); }
    // Labels recorded at two different places by variants of one drawing.
    const QStringList& Conflicts() const { return FConflicts; }

    // Writes every file into `dir` (created); false with the file that failed.
    bool Save(const QString& dir, QString* failed) const;

private:
    QString FName;
    QMap<QString, QImage> FFiles;
    Anchors FLabels;
    QStringList FConflicts;
};

} // namespace art
