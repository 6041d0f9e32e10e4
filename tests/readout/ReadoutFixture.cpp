/*
 * Builds and drives a read-out run against the virtual instrument. The constructor ties the
 * read-out object to the fixture's session link, device info, prompt, selection and database, so
 * those members must be constructed before it. Run starts the simulators and connects with the
 * connection task that matches the dataset task. It starts the read-out from inside the
 * connection's device-operation hook, then processes events until the read-out has ended.
 * DatasetCommands narrows the simulator's received commands to the dataset conversation.
 */
#include "ReadoutFixture.h"

namespace zev::test {

ReadoutRun::ReadoutRun(QStringList simArguments, IndexSelection chosen, bool onDisk)
    : f({std::move(simArguments)}), selection(std::move(chosen)),
      readout(f.Session().Link(), f.State().Info(), f.prompt, selection, &database)
{
    // Every question the read-out asks is answered Yes unless a test changes the answer.
    f.prompt.answer = PromptAnswer::Yes;
    if (onDisk)
        database.CreateDatabase(IndexPath());
    f.UseManualPort();
}

bool ReadoutRun::Run(DeviceDatasetTask task)
{
    if (!f.StartedSims())
        return false;
    bool started = false;
    // Deletion and CommentChange have their own connection tasks; every other dataset task,
    // Readout included, connects as an import.
    const ConnectTask connectTask = task == DeviceDatasetTask::Deletion        ? ConnectTask::DeleteDeviceDatasets
                                  : task == DeviceDatasetTask::CommentChange ? ConnectTask::ChangeDeviceComments
                                                                              : ConnectTask::ImportFromDevice;
    // The connection calls this hook when it starts the device operation. `started` is captured by
    // reference, so Run sees whether Start accepted the task.
    f.Conn().SetDeviceOperationStarter([&](ConnectTask) { started = readout.Start(task); });
    if (!f.ConnectAndWait(connectTask, false))
        return false;
    // RunUntil can also return at its limit with the condition unmet, so the condition is
    // evaluated again for the result.
    InstrumentSession::RunUntil([&] { return started && !readout.Running(); }, 60000);
    return started && !readout.Running();
}

QStringList ReadoutRun::DatasetCommands()
{
    QStringList lines;
    for (const QString& line : f.CommandsWithoutErrorQueries()) {
        // Keeps DL_ commands such as "DL_DATA? 1,2" but drops the DL_MEMORY ones; error queries
        // were already removed.
        if (line.startsWith(QLatin1String("DL_")) && !line.startsWith(QLatin1String("DL_MEMORY")))
            lines << line;
    }
    return lines;
}

} // namespace zev::test
