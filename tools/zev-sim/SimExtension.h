#pragma once

#include "SimOptions.h"

#include <QCommandLineOption>
#include <QList>

#include <functional>
#include <vector>

class PtyEndpoint;
class SimInstrument;

// A family of instrument behaviour that lives in its own files: its command
// line options, its command handlers, and optionally a run mode of its own
// (the bootloader) that replaces the command interpreter when its flag is set;
// a run mode that returns a negative number hands the line over to it.
//
// Each family registers itself at program start:
//   static const SimExtensionRegistrar registrar({...});
struct SimExtension {
    QString name;
    QList<QCommandLineOption> options;
    std::function<void(SimInstrument&)> registerCommands;
    QString runModeFlag;
    std::function<int(PtyEndpoint&, const SimOptions&)> runMode;
};

const std::vector<SimExtension>& SimExtensions();

struct SimExtensionRegistrar {
    explicit SimExtensionRegistrar(SimExtension extension);
};
