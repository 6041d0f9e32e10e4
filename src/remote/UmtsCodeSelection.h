#pragma once

#include "link/RemoteCommand.h"
#include "remote/ModeOptionContext.h"

#include <QObject>

#include <vector>

namespace zev {

// The scrambling-code selection of the UMTS mode. The instrument takes a
// selection change with a delay, so every "UMTS_SCR_SEL" is confirmed by
// reading the live table ("UTAB?") until it shows the requested state; only
// then the next code follows. Owns itself: deleted when its sequence ends.
class UmtsCodeSelection : public QObject, public CommandTarget {
    Q_OBJECT
public:
    struct Choice {
        int code = 0;
        bool selected = true;
    };

    // Starts with the codes in list order; false (nothing sent) when the list
    // is empty or a sequence may not start.
    static bool Start(const ModeOptionContext& context, std::vector<Choice> choices);

    // The parameter of "UMTS_SCR_SEL": code, "," and "Yes" or "No".
    static QString SelectionParameter(const Choice& choice);

    void OnResponse(RemoteCommand& command, int result) override;
    void OnSequenceEnd() override;

    // Pause before the table is read again.
    static constexpr int kRetryMs = 100;

private:
    UmtsCodeSelection(const ModeOptionContext& context, std::vector<Choice> choices)
        : m_context(context), m_choices(std::move(choices)) {}
    void SendCurrent();
    void AskTable();
    bool TableShowsCurrent(const QString& answer, bool& parsed) const;

    ModeOptionContext m_context;
    std::vector<Choice> m_choices;
    size_t m_current = 0;
    bool m_ended = false;
};

} // namespace zev
