#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The process-wide table of equaliser presets (name -> 10 band gains in dB),
// shared by every equaliser node and the effects window. Only "Manual"
// changes at run time. Guarded by a mutex of its own: the node threads write
// the "Manual" row between blocks while the GUI thread reads names and rows.
// Static data, alive from first use to exit.
class EqualizerPresetTable
{
public:
    static constexpr int kBandCount = 10;

    // Every key in table order (QString ordering).
    static QStringList keys();
    static bool contains(const QString &name);
    // A copy of the row; empty when the name is not in the table.
    static QList<double> bands(const QString &name);
    // Writes one band of the "Manual" row.
    static void setManualBand(int band, double valueDb);
    // Copies a row into "Manual"; false when the name is not in the table.
    static bool copyToManual(const QString &name);

    static QString manualName() { return QStringLiteral("Manual"); }
};
