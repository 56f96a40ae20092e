/*
 * Drives the SdlAudio mixer by hand and checks the samples and voices it produces. A test changes
 * sources or group volumes in the rig's world, calls Update so that the mixer picks up the
 * changes, then pulls frames with Next. Time in the mixer passes only as frames are pulled, so
 * clip ends and gain ramps are counted in frames and do not depend on a real clock. The last test
 * also opens a device on SDL's dummy driver and loads a WAV written on the spot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "platform/log/EngineLog.h"
#include "platform/sound/SdlAudio.h"
#include "platform/tasks/Clocks.h"

namespace Halvrek::Sound::Testing {
namespace {

// The mixer fed as the device's callback feeds it: Update once a frame, then Mix.
struct SoundRig {
    // Clips are interleaved stereo, two floats to a frame. Their constant levels let a test read
    // the gain straight from a single sample.
    SoundRig() {
        world.audio().AddGroup("Music");
        world.audio().AddGroup("Sfx");
        audio.AddClip("Tone", std::vector<float>(2 * 1000, 0.5f));   // 1000 frames of a constant 0.5
        audio.AddClip("Blip", std::vector<float>(2 * 100, 0.25f));
    }
    // The source is silent until the test calls Play or PlayOneShot and then runs Update.
    Engine::AudioSource& Source(const std::string& clip, const std::string& group = "") {
        auto& s = world.CreateGameObject("Source").AddComponent<Engine::AudioSource>();
        s.clip = clip;
        s.outputAudioMixerGroup = group;
        return s;
    }
    // The last left sample of the next `frames` frames.
    float Next(int frames) {
        // frames must be at least 1, because the index out.size() - 2 would wrap around on an
        // empty buffer.
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        audio.Mix(out.data(), frames);
        return out[out.size() - 2];
    }
    // The frames a full gain change takes; pulling this many after an Update brings the gain to
    // its target.
    static constexpr int Ramp = static_cast<int>(SdlAudio::RampSeconds * SdlAudio::SampleRate);

    // The order of these members matters: loop refers to both clocks and world refers to loop, so
    // each must be built before its user and destroyed after it. The log capture comes first and
    // so spans the life of all the others.
    Log::ScopedLogCapture logs;
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    SdlAudio audio;
};

TEST(SoundMixer, SourceVolumeTimesItsGroupsDecibelsAndChangesRamp) {
    SoundRig rig;
    auto& source = rig.Source("Tone", "Music");
    source.volume = 0.5f;
    source.loop = true;
    rig.world.audio().SetFloat("MusicVolume", -6);
    source.Play();
    rig.audio.Update(rig.world);
    // -6 dB is a factor of about 0.501, so the sample is 0.5 * 0.5 * 0.501 = 0.1253. It is already
    // there after ten frames: a new voice does not ramp up from silence.
    EXPECT_NEAR(rig.Next(10), 0.5f * 0.5f * std::pow(10.0f, -6 / 20.0f), 1e-4);
    // A group change (the audio service's fade step) moves the gain gradually.
    rig.world.audio().SetFloat("MusicVolume", 0);
    rig.audio.Update(rig.world);
    const float next = rig.Next(1);
    // One frame into the ramp the level has barely left 0.1253 on its way to 0.25. A jump would
    // fail here.
    EXPECT_LT(next, 0.126f);
    EXPECT_NEAR(rig.Next(SoundRig::Ramp), 0.25f, 1e-4);
    rig.world.audio().SetFloat("MusicVolume", -80);
    rig.audio.Update(rig.world);
    // Taken as plain decibels, -80 would leave a gain of 0.0001. The exact zero shows that this
    // setting means full silence.
    EXPECT_EQ(rig.Next(SoundRig::Ramp), 0.0f);
}

TEST(SoundMixer, LoopingSourcesLoopOthersEndAndPlayAgainRestarts) {
    SoundRig rig;
    auto& looping = rig.Source("Blip");
    looping.loop = true;
    looping.Play();
    auto& once = rig.Source("Blip");
    once.Play();
    rig.audio.Update(rig.world);
    EXPECT_EQ(rig.audio.voiceCount(), 2u);
    rig.Next(150);  // past the 100-frame clip
    // The finished voice is dropped while mixing, with no Update in between.
    EXPECT_EQ(rig.audio.voiceCount(), 1u);
    rig.audio.Update(rig.world);
    EXPECT_EQ(rig.audio.voiceCount(), 1u);  // an ended clip does not start over by itself
    // 0.25 is the level of one Blip. A second voice would raise it to 0.5.
    EXPECT_NEAR(rig.Next(1000), 0.25f, 1e-4);
    once.Play();
    rig.audio.Update(rig.world);
    EXPECT_EQ(rig.audio.voiceCount(), 2u);
}

// Runs the four ways of silencing a source, each in a fresh rig, and expects the same fade for all
// of them.
TEST(SoundMixer, StoppedDisabledMutedAndDestroyedSourcesFadeOut) {
    for (int which = 0; which < 4; ++which) {
        SoundRig rig;
        auto& source = rig.Source("Tone");
        source.loop = true;
        source.Play();
        rig.audio.Update(rig.world);
        EXPECT_NEAR(rig.Next(2 * SoundRig::Ramp), 0.5f, 1e-4);
        if (which == 0) source.Stop();
        if (which == 1) source.gameObject().SetActive(false);
        if (which == 2) source.mute = true;
        if (which == 3) rig.world.Destroy(source.gameObject());
        rig.audio.Update(rig.world);
        // Half a ramp after the change some sound must remain. The full ramp pulled next runs past
        // the end of the fade, so its last sample is exactly zero.
        const float during = rig.Next(SoundRig::Ramp / 2);
        EXPECT_GT(during, 0.1f) << which;  // fading, not cut
        EXPECT_EQ(rig.Next(SoundRig::Ramp), 0.0f) << which;
        // Muting does not stop the source, so the test makes no claim about its voice count.
        if (which != 2) {
            EXPECT_EQ(rig.audio.voiceCount(), 0u) << which;
        }
    }
}

TEST(SoundMixer, OneShotsPlayOnceAtTheirScaleAndTheRecordStays) {
    SoundRig rig;
    auto& source = rig.Source("Tone", "Sfx");
    // The scale may exceed 1: 0.25 * 2 gives the 0.5 expected below. The source itself never plays
    // its own Tone, so the single voice is the one-shot.
    source.PlayOneShot("Blip", 2);
    rig.audio.Update(rig.world);
    rig.audio.Update(rig.world);  // the record is taken once
    EXPECT_EQ(rig.audio.voiceCount(), 1u);
    EXPECT_NEAR(rig.Next(10), 0.5f, 1e-4);  // the short clip at full level from its first sample
    // Together with the ten frames above this uses up Blip's 100 frames.
    rig.Next(90);
    EXPECT_EQ(rig.audio.voiceCount(), 0u);
    ASSERT_EQ(rig.world.audio().played().size(), 1u);
    EXPECT_TRUE(rig.world.audio().played()[0].oneShot);
}

TEST(SoundMixer, MissingClipIsLoggedOnceAndPlaysSilent) {
    SoundRig rig;
    auto& source = rig.Source("Music/NotThere");
    for (int i = 0; i < 3; ++i) {
        source.Play();
        source.PlayOneShot("Music/NotThere");
        rig.audio.Update(rig.world);
    }
    EXPECT_EQ(rig.audio.voiceCount(), 0u);
    EXPECT_EQ(rig.Next(100), 0.0f);
    // Six requests for the same missing clip, two in each round, leave a single error in the log.
    EXPECT_EQ(rig.logs.Count(Log::LogLevel::Error), 1u);
}

TEST(SoundMixer, MusicStartedBeforeItsClipArrivedPlaysOnceTheClipIsThere) {
    SoundRig rig;
    auto& music = rig.Source("music/late");
    music.loop = true;
    // Play is called just this once. The later Update has to start the loop by itself when the
    // clip exists.
    music.Play();
    auto& shot = rig.Source("sfx/late");
    shot.Play();
    rig.audio.Update(rig.world);
    EXPECT_EQ(rig.audio.voiceCount(), 0u);
    rig.audio.AddClip("music/late", std::vector<float>(2 * 100, 0.5f));
    rig.audio.AddClip("sfx/late", std::vector<float>(2 * 100, 0.5f));
    rig.audio.Update(rig.world);
    // The loop joins; a one-off sound that was due long ago does not.
    EXPECT_EQ(rig.audio.PlayingClips(), std::vector<std::string>{"music/late"});
    EXPECT_EQ(rig.audio.StartedSince(0), std::vector<std::string>{"music/late"});
}

TEST(SoundDevice, OpensOnTheDummyDriverAndReadsWavClips) {
    // Must be set before Open, as SDL reads it when it starts its audio. The test then needs no
    // sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoundRig rig;
    ASSERT_TRUE(rig.audio.Open());
    EXPECT_TRUE(rig.audio.isOpen());
    // With the device closed, Next is the only one pulling frames, which the frame counts further
    // down rely on.
    rig.audio.Close();
    EXPECT_FALSE(rig.audio.isOpen());

    // A 16-bit mono WAV at 24 kHz: converted to stereo float at the device's rate.
    const std::string path = ::testing::TempDir() + "halvrek-tone-" + std::to_string(::getpid()) + ".wav";
    {
        // 16384 is half of the 16-bit full scale of 32768, hence the level of 0.5 expected later.
        // 2400 samples last 0.1 s.
        std::vector<int16_t> pcm(2400, 16384);
        const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // Values are written in the host's byte order, which matches the WAV layout on a
        // little-endian machine.
        auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
        auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
        std::fwrite("RIFF", 1, 4, f);
        // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and
        // 8 for the data header make 36.
        u32(36 + dataBytes);
        std::fwrite("WAVEfmt ", 1, 8, f);
        u32(16);
        u16(1);
        u16(1);
        u32(24000);
        // Bytes per second: 24000 frames of one 2-byte sample.
        u32(48000);
        u16(2);
        u16(16);
        std::fwrite("data", 1, 4, f);
        u32(dataBytes);
        std::fwrite(pcm.data(), 2, pcm.size(), f);
        std::fclose(f);
    }
    ASSERT_TRUE(rig.audio.LoadClip("Wav", path));
    // The same file's bytes (as the downloadable content hands them over) make the same clip.
    std::string bytes;
    {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        char buffer[4096];
        // The length is passed to append because the data contains zero bytes, which would end a C
        // string early.
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
        std::fclose(f);
    }
    ASSERT_TRUE(rig.audio.LoadClipFromMemory("WavBytes", bytes));
    EXPECT_EQ(rig.audio.ClipFrames("Wav"), 4800u);  // 2400 frames at 24 kHz are 4800 at 48 kHz
    EXPECT_EQ(rig.audio.ClipFrames("WavBytes"), 4800u);
    // A RIFF prefix alone is not enough, and a failed load must not leave a clip under that name.
    EXPECT_FALSE(rig.audio.LoadClipFromMemory("Text", "RIFF, but no sound in it"));
    EXPECT_FALSE(rig.audio.HasClip("Text"));
    auto& source = rig.Source("Wav");
    source.Play();
    rig.audio.Update(rig.world);
    EXPECT_EQ(rig.audio.PlayingClips(), std::vector<std::string>{"Wav"});
    // The tolerance is wider than in the other tests because the samples went through a rate
    // conversion.
    EXPECT_NEAR(rig.Next(2000), 0.5f, 0.01f);
    rig.Next(2000);
    // 4000 of the 4800 frames have been played. The next 1000 pass the end, and the voice goes
    // away.
    EXPECT_EQ(rig.audio.voiceCount(), 1u);
    rig.Next(1000);
    EXPECT_EQ(rig.audio.voiceCount(), 0u);
    EXPECT_TRUE(rig.audio.PlayingClips().empty());
    std::remove(path.c_str());
    EXPECT_FALSE(rig.audio.LoadClip("Nope", "/nonexistent.wav"));
}

} // namespace
} // namespace Halvrek::Sound::Testing
