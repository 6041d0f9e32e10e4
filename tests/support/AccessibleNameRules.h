#pragma once

#include <QString>
#include <QStringList>

namespace zev::test {

// What a screen reader says for a control must tell the user which control
// it is. A name fails when it is
//  - empty;
//  - carrying a menu's tab and shortcut ("New...\tCtrl+N"): the shortcut
//    belongs in the key binding;
//  - only a value: a date or time ("14.12.2026", "12:30:05"), a number with
//    or without a unit ("2", "-3.5 dBm", "100 MHz"), or one of the values the
//    control shows (its text, its selected item).
// Returns why `name` fails for a control that shows `values`; empty when
// the name names the control.
QString AccessibleNameFault(const QString& name, const QStringList& values = {});

} // namespace zev::test
