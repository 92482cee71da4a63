"""Finds the subjects, bakes those that changed, and draws contact sheets of them."""
