// Ties the processes a test starts to the test itself: a job object that
// ends every process in it when its last handle closes, which happens when
// the test program ends, however it ends. Without it a test program that
// dies while the program it started still runs leaves that program holding
// the test runner's output pipe, and the runner waits for its time limit.
//
// TieToThisTest puts the test process itself into the job, so that every
// process it starts afterwards, and every process those start (a help
// viewer, a browser), is in the job too. Where the test process cannot
// join (it is in a job of its own that allows none inside it), TieStarted
// puts each started process in instead; start it suspended and resume it
// after, so that it starts nothing before it is tied. Header only: the
// Windows-side tests of every folder use it.
#pragma once
#include <windows.h>

namespace e2e {

inline HANDLE TestJob() {
    static HANDLE job = [] {
        HANDLE made = CreateJobObjectW(nullptr, nullptr);
        if (made) {
            JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
            limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
            if (!SetInformationJobObject(made, JobObjectExtendedLimitInformation, &limits,
                                         sizeof limits)) {
                CloseHandle(made);
                made = nullptr;
            }
        }
        return made;
    }();
    return job;
}

// True when the test process is in the job (its children follow it there).
inline bool TieToThisTest() {
    static int joined = -1;
    if (joined < 0) {
        BOOL in = FALSE;
        joined = TestJob() && (AssignProcessToJobObject(TestJob(), GetCurrentProcess()) ||
                               (IsProcessInJob(GetCurrentProcess(), TestJob(), &in) && in))
                     ? 1
                     : 0;
    }
    return joined == 1;
}

// Ties a process the test has started (suspended) to the test: true when it
// is in the job, by the test's own membership or by its own.
inline bool TieStarted(HANDLE process) {
    if (TieToThisTest())
        return true;
    return TestJob() && AssignProcessToJobObject(TestJob(), process);
}

} // namespace e2e
