"""The hub: one tall land with a house for every game."""
