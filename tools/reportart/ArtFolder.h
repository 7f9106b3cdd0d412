// The pictures of one report folder ("Report/I-1", …) as they are drawn: each file is written
// as soon as it is drawn (when an output folder is given), and the places of the dimension
// figures the overlays carry are kept by label.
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
    // outputDir: where the files go; empty to keep only the dimension places.
    ArtFolder(const QString& name, const QString& outputDir);

    QString Name() const { return FName; }
    // Draws one overlay (transparent ground) and keeps it under `file`.
    void Add(const QString& file, const std::function<void(ArtCanvas&)>& draw);
    // The base bitmap: white, 24 bits.
    void AddBase();

    // The files drawn so far, and those that could not be written.
    const QStringList& Files() const { return FFiles; }
    const QStringList& Failed() const { return FFailed; }
    // The figure's place of a dimension drawn in this folder.
    Anchor Label(const QString& label) const;
    bool HasLabel(const QString& label) const { return FLabels.contains(label); }
    // Labels recorded at two different places by variants of one drawing.
    const QStringList& Conflicts() const { return FConflicts; }

private:
    void Write(const QString& file, const QImage& image);

    QString FName;
    QString FOutputDir;
    QStringList FFiles;
    QStringList FFailed;
    Anchors FLabels;
    QStringList FConflicts;
};

} // namespace art
