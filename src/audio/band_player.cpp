// The player's three sides: planning on the game's thread, making speech on
// the worker, and handing out blocks on the sound device's thread.
#include "audio/band_player.h"

namespace tovk::audio {

// The mixer's seed is the player's seed mixed with a fixed hash, so band noise does not share a
// stream with the line seeds drawn from seedState_; worker_ is declared last, so the thread starts
// only after every member it touches is built.
BandPlayer::BandPlayer(EngineMaker makeEngine, std::uint64_t seed, ProblemReport report)
    : makeEngine_(std::move(makeEngine)),
      report_(std::move(report)),
      seedState_(seed),
      mixer_(BandSettings{}, seed ^ Fnv1a("band noise")),
      worker_([this] { Work(); }) {}

BandPlayer::~BandPlayer() {
  {
    std::lock_guard lock(jobsMutex_);
    // Set under the lock so the worker's wait predicate cannot miss it; the worker returns at its
    // next wake-up, dropping any jobs still queued.
    stopping_ = true;
  }
  jobsChanged_.notify_all();
  worker_.join();
}

void BandPlayer::SetSettings(const BandSettings& settings) {
  // The mixer applies noise, filter and volume itself; settings_ is copied into each job by
  // Enqueue, so a new speech rate reaches only lines queued after this.
  mixer_.SetSettings(settings);
  std::lock_guard lock(jobsMutex_);
  settings_ = settings;
}

std::uint64_t BandPlayer::NextSeed() {
  // Advances seedState_ without a lock, which holds only while every caller runs on the game's
  // thread.
  return SplitMix64(seedState_);
}

void BandPlayer::Hear(const Transmission& said, const GameState& g) {
  // A silent line plans to nothing, yet the neighbour still gets its chance.
  if (auto planned = PlanLine(said, g, NextSeed())) Enqueue(std::move(*planned));
  BleedNeighbour(g);
}

void BandPlayer::BleedNeighbour(const GameState& g) {
  {
    std::lock_guard lock(jobsMutex_);
    if (!settings_.neighbour) return;
  }
  if (auto planned = PlanNeighbour(g, NextSeed())) Enqueue(std::move(*planned));
}

void BandPlayer::Transmit(const Transmission& said, const GameState& g, bool monitor) {
  {
    std::lock_guard lock(jobsMutex_);
    // Every job stamped with the old generation becomes stale: the worker skips queued ones and
    // discards a line it is rendering now when it finishes; resetting speechHanded_ makes
    // FirstSpeechHanded measure from this transmission.
    ++generation_;
    jobs_.clear();
    mixer_.StopSpeech();
    speechHanded_.store(0);
  }
  if (!monitor) return;
  if (auto planned = PlanLine(said, g, NextSeed())) Enqueue(std::move(*planned));
}

void BandPlayer::Enqueue(PlannedLine line) {
  {
    std::lock_guard lock(jobsMutex_);
    jobs_.push_back({std::move(line), generation_, settings_});
  }
  jobsChanged_.notify_one();
}

bool BandPlayer::Making() const {
  std::lock_guard lock(jobsMutex_);
  return !jobs_.empty() || rendering_;
}

bool BandPlayer::Quiet() const {
  std::lock_guard lock(jobsMutex_);
  return jobs_.empty() && !rendering_ && mixer_.SpeechPending() == 0;
}

bool BandPlayer::StartEngine() {
  // Caches the outcome: true once an engine is running, false for good after a failure, so report_
  // is called at most once.
  if (engine_ || silent_) return !silent_;
  engine_ = makeEngine_ ? makeEngine_() : nullptr;
  if (engine_ && engine_->Ready()) {
    renderer_.emplace(*engine_, renderSettings_);
    // The engine's first words take it far longer than any after: said here,
    // before any station needs them.
    std::vector<std::int16_t> warmUp;
    // The warm-up samples are thrown away.
    engine_->Say("ready", StationVoice("W1AW"), warmUp);
    return true;
  }
  silent_ = true;
  if (report_) report_(engine_ ? engine_->Problem() : std::string("no speech engine"));
  return false;
}

void BandPlayer::Work() {
  // The engine starts at once, so the first answer does not wait for it.
  StartEngine();
  engineStarted_.store(true);
  std::unique_lock lock(jobsMutex_);
  for (;;) {
    jobsChanged_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // A job planned before the latest transmission is dropped unheard.
    if (job.generation != generation_) continue;
    // Set before unlocking so Making and Quiet count the line in progress while it renders outside
    // the lock.
    rendering_ = true;
    lock.unlock();

    std::optional<RenderedLine> sound;
    if (StartEngine()) {
      // Rendering uses the settings captured when the job was queued, not whatever SetSettings set
      // since.
      renderSettings_ = job.settings;
      sound = RenderLine(*renderer_, job.line);
    }

    lock.lock();
    rendering_ = false;
    // A transmission since the line was planned has cut it off.
    if (sound && job.generation == generation_) {
      if (job.line.overlapsPrevious) {
        mixer_.QueueOver(sound->signal, OverlapDelay(job.line.seed));
      } else {
        mixer_.Queue(sound->signal);
      }
    }
  }
}

void BandPlayer::Fill(std::int16_t* out, std::size_t count) {
  // Checked before Fill, so a block that drains the last speech still counts as having handed
  // speech.
  const bool speechWaiting = mixer_.SpeechPending() > 0;
  mixer_.Fill(out, count);
  samplesHanded_ += count;
  // Only the first speech block after a reset is timed; later blocks leave the stored tick count
  // alone.
  if (speechWaiting && speechHanded_.load() == 0)
    speechHanded_.store(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::chrono::steady_clock::time_point BandPlayer::FirstSpeechHanded() const {
  // A stored 0 gives the clock's epoch, meaning no speech since the last transmission.
  return std::chrono::steady_clock::time_point(
      std::chrono::steady_clock::duration(speechHanded_.load()));
}

}  // namespace tovk::audio
