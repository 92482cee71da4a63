"""The tunes, effects and voices: every file in sound/."""
