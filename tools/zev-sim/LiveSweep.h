#pragma once

// The live measurement of the virtual instrument: a sweep counter that
// advances once per sweep time (paused while the display holds) and the live
// answers "SPEC?", "TAB?", "VAL?" and "UTAB?" built from the current
// parameters with the simulator's own text code.
#include <QString>
#include <QStringList>

#include <vector>

// Field strength in V/m expressed in one of the instrument's units.
double SimLevelInUnit(double fieldVm, const QString& unit);
// The way back: the field strength in V/m of a level in `unit`; false for a
// unit the instrument does not know.
bool SimFieldOfLevel(double level, const QString& unit, double& fieldVm);

// One carrier of the simulated spectrum.
struct SimCarrier {
    double frequency; // Hz
    double fieldVm;   // peak field strength
};

// The spectrum of one sweep: `count` points from `fmin` at `step`, a noise
// floor that changes with the sweep number, and the carriers.
std::vector<double> SimSpectrumField(double fmin, double step, int count, const std::vector<SimCarrier>& carriers,
                                     long long sweep);

// Carriers at fixed fractions of the span, so every span shows a few peaks.
std::vector<SimCarrier> SimCarriersFor(double fmin, double fmax);

// A service table object text "short,long,n" + n lines "low,high,name":
// the services as (low, high, name).
struct SimService {
    double low;
    double high;
    QString name;
};
std::vector<SimService> SimParseServiceTable(const QString& text);
