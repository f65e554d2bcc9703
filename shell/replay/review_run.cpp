// The review's run: its own copies of what it reads, then either a thread
// that goes through every turn or one slice a frame.
#include "shell/replay/review_run.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <iterator>
#include <system_error>
#include <thread>

#include "game/move.h"
#include "lang/premium_grid.h"
#include "opponent/opponent_language.h"
#include "opponent/rack_leave.h"
#include "platform/kit.h"

struct ReviewJob {
    GameRecord record;
    std::vector<ReplayStep> steps;
    OpponentLanguage words;  // the language's when the review began; its index shared, never changed
    ReviewRules rules;
    GameReview review;
    bool started = false;
    bool onThread = false;
    // The turns done, as the thread tells them; the frames read no further.
    std::atomic<std::size_t> reviewed{0};
    std::atomic<bool> cancelled{false};
    std::thread worker;
    ReviewJob() = default;
    ReviewJob(const ReviewJob&) = delete;
    ReviewJob& operator=(const ReviewJob&) = delete;
    // Dropped, at the program's end too: the thread is called off and waited for.
    ~ReviewJob() {
        cancelled = true;
        if (worker.joinable()) worker.join();
    }
};

namespace {

bool onThreadOfItsOwn(const ReviewRun& run) {
#ifdef __EMSCRIPTEN__
    (void)run;
    return false;
#else
    return run.alwaysOnThread || kit::framesAreTimed();
#endif
}

// The review from its first turn to its last on a thread, the quit signals
// left to the main thread; false when no thread can be had.
bool startThread(ReviewJob& job) {
    sigset_t quitSignals, before;
    sigemptyset(&quitSignals);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&quitSignals, signal);
    pthread_sigmask(SIG_BLOCK, &quitSignals, &before);
    bool started = true;
    try {
        job.worker = std::thread([&job] {
            while (!job.cancelled.load(std::memory_order_relaxed)) {
                const bool done = continueGameReview(job.review, ReviewWorkPerFrame);
                job.reviewed.store(job.review.reviewed, std::memory_order_release);
                if (done) break;
            }
        });
    } catch (const std::system_error&) {
        started = false;
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return started;
}

void begin(ReviewRun& run, ReviewJob& job) {
    job.started = true;
    job.rules.words = LevelWords{&fullLexicon(job.words), nullptr, &job.words.leave};
    startGameReview(job.review, job.record, job.steps, job.rules);
    job.onThread = onThreadOfItsOwn(run) && startThread(job);
}

}  // namespace

void startReviewRun(ReviewRun& run, OpponentLanguage& words, const GameRecord& record,
                    const std::vector<ReplayStep>& steps) {
    stopReviewRun(run);
    auto job = std::make_shared<ReviewJob>();
    job->record = record;
    job->steps = steps;
    // The table as a new game reads it, but without its echo: nothing is played.
    if (!readPremiumGridQuietly(job->rules.premiums)) return;
    std::copy(std::begin(LetterValues), std::end(LetterValues), job->rules.letterValues);
    // The index of the language loaded now; the positions' counts come
    // from the record's own letter set.
    lexiconReady(words);
    job->words = words;
    run.job = std::move(job);
}

void stepReviewRun(ReviewRun& run) {
    if (!run.job) return;
    ReviewJob& job = *run.job;
    if (!job.started) {
        // In a window the index is built beside the frames: the review waits for it.
        if (!lexiconReady(job.words)) return;
        begin(run, job);
    }
    if (job.onThread || gameReviewDone(job.review)) return;
    continueGameReview(job.review, ReviewWorkPerFrame);
    job.reviewed.store(job.review.reviewed, std::memory_order_release);
}

void stopReviewRun(ReviewRun& run) { run.job.reset(); }

std::size_t reviewedTurns(const ReviewRun& run) {
    return run.job ? run.job->reviewed.load(std::memory_order_acquire) : 0;
}

std::size_t turnsToReview(const ReviewRun& run) {
    if (!run.job) return 0;
    return run.job->started ? run.job->review.turns.size() : run.job->record.turns.size();
}

std::span<const TurnReview> reviewTurns(const ReviewRun& run) {
    if (!run.job || !run.job->started) return {};
    return run.job->review.turns;
}

std::vector<SeatReview> reviewSummary(const ReviewRun& run) {
    if (!run.job || !run.job->started) return {};
    return summariseReview(run.job->review, reviewedTurns(run));
}

const GameRecord* reviewRecord(const ReviewRun& run) { return run.job ? &run.job->record : nullptr; }

void waitForReview(ReviewRun& run) {
    if (run.job && run.job->worker.joinable()) run.job->worker.join();
}
