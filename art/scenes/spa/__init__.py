"""The face spa."""
