// The numbered event sounds and a beep that sounds at most once a second.
#pragma once

#include <cstdint>
#include <string>

namespace zol {

// The index of FormatInfo.Sounds that holds the sound of unexpected events.
inline constexpr int UnexpectedEventSound = 5;
// The index of the sound of a finished long calculation.
inline constexpr int CompletedSound = 4;

// The index of the sound of a refused entry.
inline constexpr int ErrorEventSound = 1;

// The sounds of the Sounds settings for a refused entry and for an
// unexpected event.
void PlayErrorSound();
void PlayUnexpectedSound();

// Tick count of the last beep that sounded.
extern std::uint32_t LastBeepTime;

// 1 beeps; 2 to 15 play ProgramFolder/Sounds/<n>.wav without waiting (a
// missing or unplayable file beeps instead); any other number plays nothing.
void PlaySoundNumber(int n);

// The system beep, unless one sounded within the last 1000 ms.
void Beep();

// The file of sound n (2..15).
std::string SoundFileName(int n);

}  // namespace zol
