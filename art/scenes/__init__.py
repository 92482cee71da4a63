"""The places of the game."""
