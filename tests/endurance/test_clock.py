"""The device's clock is set years wrong, and right again, while the game runs and between runs."""

import unittest

import drive
import saves


class Clock(unittest.TestCase):
    def test_no_tap_waits_for_a_time_that_was_set_back(self):
        # The trip uses the throttles of the menus, the camera and the dress changes; then they all lie in the future.
        trips = ["clock 2040-01-01T12:00", "play shopping", "clock 2001-01-01T12:00", "play shopping"]
        back_key = ["scene 3", "wait 2", "key back", "wait 10"]
        game = drive.run(["play hub", "hearts 50", *back_key, *trips, *back_key])
        self.assertEqual(game.report["scene"], 10)

    def test_gifts_and_readings_go_on_after_a_day_years_ahead(self):
        folder = saves.new_folder(self)

        def play_on(day, journey):
            drive.run([f"play {journey}"], "--data", folder, "--now", f"{day}T09:00")
            stored = saves.read_settings(folder)
            return stored["Dailybonus"], stored["data"]

        self.assertEqual(play_on("2040-01-01", "horoscope"), ("20400101", "20400101"))
        self.assertEqual(play_on("2026-03-14", "horoscope"), ("20260314", "20260314"))
        # A few days back are no new day, or the clock would be a way to gifts.
        self.assertEqual(play_on("2026-03-11", "horoscope"), ("20260314", "20260314"))
